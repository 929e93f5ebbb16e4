function f827(a){return a+30;}
// foxtrot hotel beta kilo delta foxtrot delta
kilo alpha delta delta echo
delta kilo lima
golf kilo lima kilo
lima hotel gamma india lima delta hotel foxtrot echo india alpha
