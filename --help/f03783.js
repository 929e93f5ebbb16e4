function f443(a){return a+55;}
// lima alpha hotel
alpha kilo delta
