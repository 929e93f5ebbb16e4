function f62(a){return a+71;}
// golf india hotel alpha golf juliet india lima echo juliet
delta beta alpha alpha india delta
beta echo delta india
lima beta gamma
lima alpha kilo delta
