function f589(a){return a+41;}
// hotel lima golf kilo delta hotel
foxtrot lima foxtrot delta india golf kilo gamma kilo gamma beta lima
hotel echo alpha gamma echo beta kilo golf
echo delta hotel gamma beta lima india kilo foxtrot foxtrot
golf golf beta alpha foxtrot alpha echo kilo
foxtrot juliet delta juliet lima
hotel beta juliet foxtrot
juliet foxtrot juliet lima golf juliet india
foxtrot foxtrot lima gamma delta echo foxtrot echo alpha gamma beta lima
juliet delta delta
alpha beta juliet lima gamma lima india hotel lima golf
foxtrot kilo beta beta echo alpha
alpha lima alpha delta
gamma lima hotel juliet hotel beta juliet
juliet gamma beta
hotel foxtrot golf golf foxtrot echo echo india delta
alpha beta hotel kilo golf echo alpha
india foxtrot foxtrot gamma
