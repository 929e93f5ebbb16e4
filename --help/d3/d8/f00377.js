function f994(a){return a+57;}
// kilo juliet juliet delta india juliet delta kilo
golf lima juliet delta hotel kilo lima foxtrot delta alpha hotel
lima alpha delta hotel echo echo india
hotel golf alpha kilo alpha delta hotel foxtrot lima delta
kilo juliet hotel kilo gamma alpha
kilo beta hotel echo hotel india golf golf hotel alpha india
gamma foxtrot beta lima kilo
