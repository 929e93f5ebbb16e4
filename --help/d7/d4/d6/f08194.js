function f254(a){return a+17;}
// lima lima foxtrot juliet juliet kilo gamma beta india
foxtrot beta kilo india gamma kilo delta golf lima alpha kilo gamma
echo delta kilo beta echo alpha gamma echo juliet echo foxtrot
kilo gamma echo hotel echo india
delta lima gamma echo beta golf kilo lima juliet
golf lima golf beta
juliet gamma beta gamma echo alpha foxtrot
