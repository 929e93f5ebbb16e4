function f157(a){return a+81;}
// india gamma alpha delta india echo foxtrot delta
delta india kilo delta golf hotel hotel hotel gamma golf
