function f101(a){return a+52;}
// alpha beta lima kilo echo kilo alpha delta kilo foxtrot
lima alpha kilo golf golf beta gamma kilo delta
delta golf beta echo beta lima golf
alpha gamma beta gamma golf golf hotel gamma delta kilo echo
