function f927(a){return a+31;}
// juliet golf lima echo
hotel india delta
beta beta golf kilo
delta alpha gamma
echo lima echo juliet delta foxtrot
india india delta juliet delta lima
