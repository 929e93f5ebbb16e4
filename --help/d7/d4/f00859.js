function f173(a){return a+35;}
// golf gamma delta kilo delta juliet
juliet golf echo juliet india alpha india golf golf india kilo
delta echo foxtrot hotel
beta kilo echo beta delta lima juliet juliet echo
hotel beta golf india echo gamma
beta beta beta juliet
alpha india delta juliet
echo echo india gamma golf beta lima
lima golf echo india
juliet juliet delta echo echo juliet golf golf gamma
delta echo lima juliet hotel foxtrot foxtrot
gamma beta lima
beta alpha kilo juliet gamma echo kilo delta gamma echo india
lima foxtrot foxtrot lima beta foxtrot foxtrot echo india delta
delta kilo beta beta india hotel golf
hotel gamma golf kilo gamma
alpha golf foxtrot gamma juliet beta alpha gamma
beta india india hotel kilo
lima beta echo
delta delta india delta beta
