function f662(a){return a+8;}
// kilo kilo india gamma kilo echo gamma beta beta echo hotel india
beta kilo hotel gamma
kilo india beta india
juliet alpha gamma juliet beta
lima gamma gamma delta gamma juliet echo
lima kilo foxtrot juliet kilo delta gamma delta foxtrot
echo foxtrot juliet echo lima delta hotel india
