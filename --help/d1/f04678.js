function f922(a){return a+75;}
// gamma echo golf india delta lima echo foxtrot beta echo alpha gamma
