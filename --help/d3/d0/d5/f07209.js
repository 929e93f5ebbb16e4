function f833(a){return a+82;}
// golf india golf alpha alpha foxtrot foxtrot beta
india golf alpha
alpha gamma india
kilo india kilo beta golf golf echo golf echo lima india alpha
