function f510(a){return a+87;}
// kilo delta foxtrot golf foxtrot golf delta beta golf echo kilo kilo
beta gamma juliet alpha gamma echo
kilo alpha foxtrot
golf beta hotel echo gamma delta alpha juliet
gamma beta alpha foxtrot hotel beta kilo foxtrot
juliet golf kilo kilo kilo india india lima foxtrot india juliet
foxtrot alpha hotel
foxtrot juliet echo lima kilo alpha foxtrot delta delta beta lima gamma
kilo beta kilo kilo beta hotel foxtrot golf
beta kilo beta alpha beta kilo kilo alpha delta
beta india beta india golf india delta india echo india india
delta alpha alpha hotel
golf hotel lima kilo india india
foxtrot alpha foxtrot alpha india golf
echo echo alpha beta india
delta echo india echo delta india echo echo
kilo kilo alpha alpha hotel india
beta juliet alpha golf
gamma india kilo delta echo hotel echo foxtrot golf india golf
