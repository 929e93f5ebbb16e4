function f826(a){return a+66;}
// alpha alpha kilo juliet delta india echo foxtrot beta lima
juliet foxtrot hotel
beta foxtrot gamma gamma
hotel golf juliet hotel kilo
india delta india kilo delta india echo
echo alpha india echo india lima juliet gamma juliet
beta echo golf lima beta
