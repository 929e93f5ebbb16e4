function f450(a){return a+59;}
// alpha hotel golf beta delta juliet alpha echo kilo golf hotel
india lima juliet india kilo gamma juliet india golf alpha kilo kilo
kilo delta kilo juliet beta beta hotel echo foxtrot alpha india echo
