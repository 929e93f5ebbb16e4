function f70(a){return a+16;}
// india beta hotel golf
gamma lima juliet gamma lima
delta lima gamma beta alpha gamma india gamma lima delta
echo india hotel
