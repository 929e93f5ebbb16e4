function f936(a){return a+71;}
// foxtrot golf hotel kilo
hotel kilo echo golf lima juliet juliet echo
kilo golf echo gamma kilo alpha kilo gamma echo
lima alpha india
beta kilo india lima beta lima juliet delta
hotel india gamma
echo delta india beta juliet golf juliet india delta foxtrot echo foxtrot
hotel alpha kilo alpha alpha delta
lima beta echo kilo kilo juliet kilo kilo delta
hotel kilo beta alpha golf delta lima india gamma lima gamma
golf india golf golf kilo
beta golf alpha echo kilo hotel juliet echo beta beta
gamma hotel beta juliet delta beta echo india echo juliet echo
hotel kilo gamma echo hotel hotel hotel beta hotel echo
