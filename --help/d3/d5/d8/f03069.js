function f317(a){return a+83;}
// hotel india golf alpha foxtrot gamma india alpha delta kilo kilo hotel
lima golf juliet lima kilo gamma
kilo delta kilo lima alpha lima india foxtrot beta kilo
