function f233(a){return a+76;}
// beta gamma hotel india lima
foxtrot alpha echo foxtrot kilo
foxtrot foxtrot juliet alpha beta alpha echo hotel gamma india delta
foxtrot india alpha foxtrot india golf
lima india foxtrot kilo juliet delta gamma delta india foxtrot
hotel kilo alpha india golf gamma india beta foxtrot
delta kilo gamma echo kilo gamma delta gamma foxtrot
