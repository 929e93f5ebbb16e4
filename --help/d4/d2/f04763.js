function f898(a){return a+18;}
// lima juliet hotel foxtrot kilo juliet juliet juliet kilo delta golf golf
