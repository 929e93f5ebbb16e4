function f561(a){return a+34;}
// lima india echo india echo gamma
hotel foxtrot juliet
