function f759(a){return a+9;}
// kilo beta juliet gamma echo delta kilo india hotel golf golf
echo delta hotel lima alpha kilo kilo golf hotel
hotel gamma lima kilo hotel juliet lima golf kilo lima foxtrot delta
alpha lima echo golf alpha lima juliet alpha
lima echo echo juliet
juliet kilo kilo echo hotel
beta kilo echo kilo echo beta beta foxtrot echo gamma india
golf gamma golf delta
india lima echo foxtrot foxtrot kilo delta
juliet alpha lima alpha echo alpha echo foxtrot kilo foxtrot india echo
echo golf india gamma
golf juliet golf juliet golf beta golf india delta
golf echo golf foxtrot beta echo foxtrot foxtrot hotel beta
india india foxtrot echo gamma echo lima
echo gamma hotel foxtrot hotel
