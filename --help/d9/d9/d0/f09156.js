function f579(a){return a+58;}
// echo echo juliet golf
golf juliet echo foxtrot juliet golf alpha echo
hotel alpha lima echo foxtrot kilo gamma golf echo foxtrot beta gamma
echo kilo foxtrot alpha golf golf kilo kilo india gamma kilo echo
foxtrot gamma kilo lima delta alpha golf delta alpha
lima kilo golf kilo hotel india gamma foxtrot beta
echo delta india delta hotel lima hotel gamma india delta foxtrot gamma
kilo kilo alpha echo india india foxtrot delta
echo india delta alpha gamma echo hotel alpha hotel
hotel echo india
beta foxtrot india echo india hotel echo
beta kilo india
hotel echo india delta alpha gamma juliet kilo beta juliet
hotel alpha hotel juliet kilo golf gamma juliet echo juliet
hotel alpha india india juliet golf beta beta foxtrot foxtrot juliet
