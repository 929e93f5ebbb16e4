function f233(a){return a+51;}
// alpha india beta golf echo foxtrot beta hotel kilo
echo foxtrot juliet
alpha lima alpha lima kilo beta gamma golf juliet gamma
gamma golf beta foxtrot alpha india
gamma foxtrot beta beta echo kilo hotel india echo golf india echo
lima india gamma lima golf alpha gamma juliet gamma
golf echo hotel hotel echo echo foxtrot juliet echo
delta echo alpha
gamma echo beta foxtrot beta foxtrot echo golf golf
hotel lima juliet juliet golf beta lima gamma beta india hotel echo
gamma kilo lima juliet juliet juliet foxtrot foxtrot delta echo
kilo lima kilo
delta echo golf delta juliet delta beta golf hotel
