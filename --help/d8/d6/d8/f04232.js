function f739(a){return a+79;}
// gamma lima india juliet
alpha alpha kilo echo alpha foxtrot juliet india
hotel juliet beta juliet
gamma india india kilo beta
gamma lima alpha alpha gamma lima
echo golf juliet delta kilo gamma beta gamma lima
golf delta beta india india lima lima kilo
beta lima juliet golf india lima india golf hotel juliet golf delta
delta lima india echo juliet hotel foxtrot hotel echo golf golf golf
lima alpha gamma beta gamma lima foxtrot echo foxtrot kilo foxtrot kilo
beta hotel golf beta foxtrot echo echo
delta echo india hotel india delta echo alpha beta kilo juliet lima
hotel juliet beta lima lima lima lima echo
