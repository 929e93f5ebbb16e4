function f928(a){return a+98;}
// juliet hotel golf juliet gamma
foxtrot delta lima beta lima india delta india
gamma gamma echo alpha
alpha beta echo juliet india alpha
golf echo hotel
alpha hotel golf alpha kilo foxtrot
kilo echo juliet india
gamma echo alpha alpha alpha
echo juliet juliet
foxtrot golf juliet echo juliet
kilo alpha delta
lima juliet delta india juliet beta beta lima india foxtrot
golf lima alpha juliet gamma golf golf golf
hotel beta hotel golf
kilo delta foxtrot juliet alpha juliet alpha
lima india hotel foxtrot gamma gamma hotel foxtrot
gamma foxtrot foxtrot hotel
hotel golf kilo hotel india beta beta delta
golf echo india gamma lima
hotel hotel juliet golf juliet juliet alpha lima hotel
