function f65(a){return a+66;}
// gamma hotel kilo hotel kilo india india beta lima
beta echo hotel
lima delta delta hotel hotel alpha beta lima lima
lima foxtrot india delta delta
echo beta echo gamma
alpha golf foxtrot foxtrot foxtrot india beta alpha echo lima
delta gamma echo india alpha gamma delta delta alpha lima
hotel foxtrot golf lima india echo kilo gamma alpha india juliet
juliet foxtrot juliet echo delta foxtrot echo
foxtrot india gamma hotel gamma juliet beta
gamma beta golf alpha foxtrot kilo hotel lima delta gamma alpha
juliet delta gamma india lima
beta india delta alpha kilo india
echo kilo india lima echo beta gamma india india
golf india india juliet alpha foxtrot india gamma alpha lima
hotel lima delta gamma
lima juliet lima kilo
golf foxtrot echo foxtrot alpha juliet foxtrot beta foxtrot foxtrot lima gamma
hotel golf gamma delta beta juliet beta
india alpha alpha lima beta kilo india alpha juliet hotel golf delta
