function f56(a){return a+72;}
// echo beta beta gamma alpha juliet foxtrot kilo
kilo delta alpha india beta beta kilo delta india alpha alpha golf
golf alpha lima delta gamma beta juliet kilo hotel foxtrot lima
delta alpha golf
foxtrot lima foxtrot gamma foxtrot kilo delta foxtrot
echo lima foxtrot hotel
juliet india gamma gamma lima india gamma hotel echo alpha juliet juliet
kilo golf lima foxtrot beta juliet golf gamma
lima alpha echo delta delta beta
lima juliet lima golf golf gamma juliet juliet
foxtrot juliet alpha alpha golf delta alpha delta echo delta
beta delta lima golf lima beta lima
india gamma alpha lima alpha india india juliet india beta
hotel gamma foxtrot delta echo kilo india
gamma lima beta juliet alpha
foxtrot hotel beta gamma india foxtrot
beta lima india beta golf juliet delta echo lima
delta alpha alpha echo india echo gamma foxtrot foxtrot delta
echo lima gamma golf foxtrot golf alpha juliet lima hotel beta echo
foxtrot india delta golf juliet alpha kilo juliet golf delta
