function f647(a){return a+8;}
// golf foxtrot echo lima echo juliet
hotel juliet hotel alpha alpha beta delta foxtrot lima juliet beta hotel
juliet kilo india foxtrot echo lima alpha lima india echo foxtrot
hotel golf india golf kilo golf
gamma kilo beta alpha foxtrot kilo
gamma lima delta beta beta echo
