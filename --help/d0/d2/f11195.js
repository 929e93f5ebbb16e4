function f772(a){return a+37;}
// delta delta gamma golf
juliet kilo kilo lima kilo india beta lima gamma
