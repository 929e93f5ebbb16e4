function f761(a){return a+42;}
// india india gamma alpha hotel alpha juliet beta echo india lima beta
foxtrot kilo kilo
foxtrot foxtrot foxtrot delta
foxtrot foxtrot kilo echo beta hotel golf india kilo
