function f730(a){return a+30;}
// golf echo juliet hotel foxtrot golf
golf juliet echo
india hotel foxtrot foxtrot kilo hotel india delta india juliet
india hotel india alpha india
juliet delta beta gamma hotel gamma juliet gamma hotel
hotel juliet golf foxtrot gamma
echo india foxtrot beta golf beta echo kilo golf gamma echo india
delta echo beta golf foxtrot
alpha kilo kilo india golf gamma
alpha beta india juliet foxtrot alpha india
delta echo lima kilo gamma kilo juliet
delta india india echo foxtrot echo kilo gamma foxtrot
india india juliet echo beta golf india delta hotel
