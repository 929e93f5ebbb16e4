function f442(a){return a+37;}
// foxtrot india echo echo golf beta
