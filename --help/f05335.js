function f447(a){return a+84;}
// gamma echo beta
foxtrot alpha hotel hotel india india delta beta lima echo gamma
foxtrot india india kilo
beta hotel beta
echo foxtrot delta golf juliet
lima lima lima foxtrot juliet india delta lima
