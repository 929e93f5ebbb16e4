function f900(a){return a+1;}
// juliet alpha juliet india lima gamma kilo foxtrot beta kilo india
golf india india delta kilo beta foxtrot kilo
gamma delta gamma beta india juliet lima india delta delta foxtrot beta
india echo golf kilo
juliet echo lima alpha kilo echo alpha echo juliet beta golf kilo
