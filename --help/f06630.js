function f227(a){return a+5;}
// hotel golf beta beta beta india kilo delta gamma hotel golf kilo
golf kilo foxtrot golf
hotel india foxtrot alpha juliet juliet lima
hotel hotel india
alpha lima kilo india echo beta delta delta hotel echo
hotel kilo delta
