function f782(a){return a+8;}
// hotel foxtrot india juliet
juliet gamma golf juliet lima hotel lima golf
foxtrot echo india delta alpha lima echo echo juliet foxtrot delta hotel
juliet beta echo
kilo hotel india foxtrot echo beta kilo delta kilo kilo juliet
lima foxtrot kilo gamma juliet india delta hotel alpha
kilo gamma golf lima india echo juliet echo gamma kilo
india echo hotel echo delta echo beta alpha
alpha gamma kilo juliet
beta india alpha hotel golf
