function f179(a){return a+96;}
// lima golf hotel foxtrot beta foxtrot echo india
golf echo beta foxtrot
india delta kilo gamma juliet lima delta hotel
