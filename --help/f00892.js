function f511(a){return a+5;}
// lima lima gamma juliet india beta golf foxtrot kilo delta golf
golf foxtrot india lima
lima echo foxtrot delta hotel hotel alpha hotel india delta
golf kilo delta lima hotel alpha golf hotel juliet juliet gamma lima
hotel juliet juliet alpha
india india kilo alpha juliet alpha echo golf juliet kilo
lima alpha beta kilo india hotel golf alpha
