function f523(a){return a+58;}
// gamma echo india beta foxtrot
hotel kilo hotel india foxtrot
echo foxtrot delta foxtrot echo juliet gamma foxtrot
echo golf hotel
alpha golf juliet gamma
foxtrot delta foxtrot lima beta gamma echo india kilo gamma juliet
india echo echo golf foxtrot india juliet foxtrot beta
delta delta india lima delta
alpha delta hotel
juliet hotel india juliet
alpha alpha golf alpha foxtrot hotel
lima delta lima delta hotel
beta beta foxtrot lima echo kilo lima foxtrot gamma echo alpha lima
