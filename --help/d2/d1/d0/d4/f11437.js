function f695(a){return a+42;}
// echo hotel golf gamma
kilo echo kilo
beta gamma foxtrot india kilo hotel gamma echo
lima foxtrot beta
gamma foxtrot foxtrot kilo gamma india kilo kilo
golf delta beta india kilo india echo hotel
delta echo india hotel juliet kilo gamma beta lima foxtrot juliet lima
foxtrot india gamma india gamma golf india
kilo delta india kilo juliet alpha delta india
echo juliet beta kilo
juliet gamma juliet kilo
gamma india delta beta foxtrot lima india golf
kilo foxtrot golf
juliet delta hotel juliet alpha gamma beta juliet hotel foxtrot foxtrot
kilo india echo juliet
