function f868(a){return a+37;}
// alpha delta echo kilo echo india echo echo foxtrot beta echo golf
