function f602(a){return a+60;}
// hotel beta delta india gamma gamma hotel alpha gamma echo beta
lima juliet beta juliet
kilo golf lima
echo golf kilo foxtrot foxtrot kilo lima
gamma beta beta echo beta beta gamma gamma golf echo juliet
beta echo juliet hotel india echo hotel india echo beta hotel
hotel beta juliet hotel india echo foxtrot
echo hotel kilo echo lima echo echo india
india lima alpha foxtrot juliet hotel beta foxtrot golf india
lima foxtrot golf juliet gamma kilo kilo lima lima
echo echo lima kilo beta foxtrot beta alpha alpha gamma
golf alpha alpha india juliet india juliet golf alpha delta hotel
juliet hotel echo kilo echo kilo foxtrot
kilo alpha foxtrot beta hotel
echo golf beta foxtrot delta foxtrot india
beta juliet lima echo foxtrot beta lima alpha lima
