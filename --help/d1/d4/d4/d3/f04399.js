function f747(a){return a+94;}
// india alpha india kilo gamma hotel gamma hotel
foxtrot kilo echo lima lima kilo hotel kilo beta
