function f68(a){return a+41;}
// hotel gamma echo golf gamma
gamma echo gamma india echo delta golf foxtrot gamma beta lima
alpha foxtrot foxtrot foxtrot
echo hotel gamma kilo echo golf
alpha kilo lima beta
gamma hotel foxtrot echo alpha echo hotel india
beta foxtrot juliet golf echo foxtrot golf kilo
alpha golf golf alpha foxtrot
golf echo hotel
foxtrot india alpha
india echo juliet lima beta juliet foxtrot gamma golf juliet gamma
juliet echo hotel beta golf delta hotel beta
foxtrot juliet india delta india juliet lima hotel
delta juliet juliet hotel beta juliet juliet delta
kilo juliet alpha india beta golf kilo
echo echo lima foxtrot delta gamma foxtrot delta juliet juliet gamma foxtrot
beta kilo lima hotel gamma golf juliet
alpha foxtrot beta foxtrot hotel golf golf gamma kilo juliet
lima kilo kilo delta
