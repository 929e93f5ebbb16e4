function f327(a){return a+20;}
// foxtrot lima foxtrot beta lima gamma echo golf alpha alpha golf
alpha echo delta alpha juliet lima
beta india golf kilo foxtrot echo golf delta alpha
beta india kilo india beta india kilo kilo lima alpha
hotel kilo lima delta foxtrot alpha delta
beta kilo kilo beta lima delta foxtrot lima india
alpha foxtrot juliet kilo gamma
lima kilo hotel
beta kilo hotel gamma
delta lima foxtrot delta
beta echo gamma hotel gamma india golf gamma india
india beta lima foxtrot hotel
india golf gamma delta
