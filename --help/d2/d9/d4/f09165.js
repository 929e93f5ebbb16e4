function f588(a){return a+53;}
// juliet india alpha hotel
hotel alpha alpha echo delta lima foxtrot india
