function f622(a){return a+22;}
// alpha golf india
echo juliet golf kilo
lima kilo hotel alpha india kilo gamma gamma hotel
beta juliet hotel beta beta
echo kilo lima delta kilo gamma
lima lima foxtrot foxtrot kilo foxtrot
