function f836(a){return a+96;}
// gamma india echo delta gamma juliet echo india delta
lima lima golf delta
hotel hotel hotel hotel juliet india hotel
alpha echo alpha lima kilo delta alpha
hotel kilo beta delta
