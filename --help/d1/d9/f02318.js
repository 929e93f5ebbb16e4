function f278(a){return a+0;}
// hotel foxtrot india delta
delta kilo foxtrot
hotel juliet kilo golf foxtrot echo india alpha gamma hotel
gamma foxtrot foxtrot delta
alpha echo lima juliet kilo juliet alpha foxtrot
juliet hotel juliet hotel hotel india
alpha golf india india echo
golf beta gamma kilo
delta delta alpha golf foxtrot gamma
india alpha alpha golf foxtrot beta
hotel india kilo kilo india alpha hotel foxtrot juliet
gamma delta hotel golf hotel india alpha foxtrot gamma juliet
