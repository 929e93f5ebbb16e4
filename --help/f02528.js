function f819(a){return a+91;}
// juliet kilo kilo echo gamma beta hotel alpha beta alpha
india delta delta
echo kilo golf echo india
hotel india india lima echo kilo delta
foxtrot kilo foxtrot kilo golf
delta juliet alpha foxtrot hotel juliet alpha india echo
beta lima juliet lima india kilo india india lima
kilo foxtrot beta india delta india kilo golf
india lima gamma foxtrot lima india echo foxtrot golf juliet
golf beta lima
