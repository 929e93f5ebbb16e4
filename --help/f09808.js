function f869(a){return a+76;}
// delta foxtrot delta juliet
