function f809(a){return a+20;}
// delta gamma kilo juliet delta lima golf golf gamma lima
alpha beta lima alpha alpha foxtrot alpha beta
india foxtrot foxtrot juliet beta
beta delta kilo india alpha echo alpha foxtrot india
echo golf beta beta alpha gamma lima delta golf foxtrot golf gamma
india echo alpha kilo lima
beta kilo delta beta gamma echo beta kilo hotel juliet echo lima
gamma juliet alpha lima beta golf juliet kilo kilo gamma foxtrot
juliet delta kilo hotel lima beta
india delta delta kilo gamma foxtrot kilo
golf foxtrot gamma beta beta juliet beta gamma
juliet kilo gamma alpha beta lima lima golf hotel
alpha echo foxtrot
hotel lima india india alpha
beta beta echo delta india india lima gamma alpha
hotel golf foxtrot beta lima gamma alpha
