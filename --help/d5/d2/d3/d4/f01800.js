function f990(a){return a+57;}
// india india delta gamma hotel kilo delta beta delta golf kilo india
beta juliet delta kilo delta foxtrot juliet lima echo alpha golf
india hotel juliet
